/*
 * Drains the kept reports into the analytics; the list is emptied only after the last one.
 */
#include "storage/ErrorReports.h"

#include "data/AnalyticsService.h"

namespace korv::storage {

void ErrorReports::Send() {
    for (const auto& [code, message] : reports_)
        data::AnalyticsService::ReportError(code, message);
    reports_.clear();
}

}  // namespace korv::storage
