#pragma once

#include <stdexcept>
#include <string>

namespace korv::storage {

/// The error of the content database layer: a failed open, statement or step, a missing table or
/// column, a stored value its field cannot hold.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A first match that found no row.
class NoRowError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

}  // namespace korv::storage
