#pragma once
// Sync time stamps: "yyyyMMddHHmmss" in UTC.

#include <cstdint>
#include <string>

// Milliseconds since the epoch of a valid 14-digit stamp.
bool parseSyncStamp(const std::string& text, int64_t* ms);
std::string formatSyncStamp(int64_t ms);
int64_t systemNowMs();
