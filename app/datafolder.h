#pragma once
// The one data folder every part of the program addresses.

#include <QString>

// Organisation and application names for the per-user settings store.
inline const char* const kOrganisationName = "Varnholt";
inline const char* const kApplicationName = "KIVO";
inline const char* const kOrganisationDomain = "kivo.invalid";

// Sets the names above on the application object. Call right after creating it.
void setApplicationIdentity();

// The writable application-data location + "/KVOData/" (with the trailing slash).
// It is built from fixed names, so it is the same before and after the application
// name is set. An override (kivo-cli --data-dir) replaces it for the whole process.
QString dataFolderPath();
void setDataFolderOverride(const QString& folder);

// Deletes every file of the data folder whose name holds a dot; subfolders and the
// pre-flight file "kvopset" stay. Failures of single deletions are ignored.
void wipeUserData();
