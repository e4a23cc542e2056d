#include "screens/journal/JournalScreens.h"

namespace korv::screens::journal {

void JournalScreens::Register(engine::ComponentRegistry&) {}

}  // namespace korv::screens::journal
