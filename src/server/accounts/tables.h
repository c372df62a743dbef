#pragma once

#include <string>

namespace qm {

/// The engines that can keep the accounts.
enum class DatabaseEngine { SQLite, PostgreSQL };

/// The statements that make whichever of the accounts' tables and indexes are missing, in the column types of
/// `engine`. The tables are the same on both, so that a copy goes either way; a database made before keeps its own.
std::string accountTables(DatabaseEngine engine);

}  // namespace qm
