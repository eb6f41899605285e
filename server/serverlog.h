#pragma once
// Structured log lines on standard error: "ts=... level=... event=... key=value ...".
// Callers pass only what may be read by the operator: never passwords, proofs or keys.

#include <initializer_list>
#include <string>
#include <utility>

using LogField = std::pair<const char*, std::string>;

void serverLog(const char* level, const char* event, std::initializer_list<LogField> fields = {});
// Off in tests that drive thousands of requests.
void setServerLogEnabled(bool enabled);
