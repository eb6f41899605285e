#pragma once
// Runs request bodies through the service the way the HTTP layer does (form decoder,
// service, reply document) and reads the replies back, for the service tests.

#include "server/syncservice.h"
#include "tests/server/syncdriver.h"

#include <string>

// The client's encoding: every byte outside the unreserved set as %XX, so "+" is %2B.
std::string encodeForm(const SyncForm& form);
// The reply's elements; empty when it is not a "KVOsync" document.
SyncFields parseReply(const std::string& xml);
// Body in, reply elements out, in chunks of chunkSize bytes.
SyncFields runBody(SyncService& service, const std::string& body, size_t chunkSize = 4096);
// A transport for SyncDriver that calls the service in-process.
SyncTransport serviceTransport(SyncService& service);
