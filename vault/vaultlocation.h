#pragma once
// Where the program keeps its vault unless told otherwise. Only the top layer (the
// window's start-up, kivo-cli) picks the folder; the vault classes take it as given.

#include <QString>

// Organisation and application names for the per-user settings store.
inline const char* const kOrganisationName = "Varnholt";
inline const char* const kApplicationName = "KIVO";
inline const char* const kOrganisationDomain = "kivo.invalid";

// Sets the names above on the application object. Call right after creating it.
void setApplicationIdentity();

// The writable application-data location + "/KVOData/" (with the trailing slash).
// It is built from fixed names, so it is the same before and after the application
// name is set. An override (kivo-cli --data-dir, tests) replaces it for the process.
QString dataFolderPath();
void setDataFolderOverride(const QString& folder);

// folder made absolute with one trailing slash; empty stays empty.
QString normalizedFolder(const QString& folder);
