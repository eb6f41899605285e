// Sync request bodies: the streaming form decoder gives the same fields whatever the
// chunking, keeps every value within its cap, and the service answers every body with
// a well-formed reply. Bodies holding "@T" and "@R" get the transaction id and proof of
// an open transaction, so the card steps are reached too.

#include "tests/fuzz/fuzz_common.h"

#include "server/passwordhash.h"
#include "server/serverlog.h"
#include "server/sqlitestorage.h"
#include "server/syncservice.h"
#include "tests/server/servicekit.h"

#include <memory>

namespace {

struct World
{
    std::unique_ptr<SqliteStorage> storage;
    std::unique_ptr<SyncService> service;
    std::unique_ptr<SyncDriver> device;
};

World& world()
{
    static World w;
    if (!w.service) {
        setServerLogEnabled(false);
        w.storage = std::make_unique<SqliteStorage>((fuzzScratchDir() + "/fuzz.db").toStdString());
        FUZZ_CHECK(w.storage->open() == STORE_OK);
        FUZZ_CHECK(w.storage->addAccount("alice", hashPassword("sync-pass", 4)) == STORE_OK);
        ServiceOptions options;
        options.throttle.accountFreeFailures = 1 << 30;
        options.throttle.addressFreeFailures = 1 << 30;
        w.service = std::make_unique<SyncService>(*w.storage, options);
        w.device = std::make_unique<SyncDriver>(serviceTransport(*w.service), "FUZZ", "alice", "sync-pass");
        w.device->createVault("m");
        w.device->beforeStep = [](const std::string& oper) { return oper != "STEP31"; };
    }
    return w;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

FormDecoder::Status decodeIn(const std::string& body, size_t chunk, std::map<std::string, std::string>* fields)
{
    FormDecoder d = SyncService::newForm();
    for (size_t i = 0; i < body.size(); i += chunk)
        d.feed(body.data() + i, std::min(chunk, body.size() - i));
    const FormDecoder::Status s = d.finish();
    *fields = d.takeFields();
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    World& w = world();
    std::string body(reinterpret_cast<const char*>(data), size);
    if (body.find("@T") != std::string::npos || body.find("@R") != std::string::npos) {
        w.device->sync(); // stops before its upload, leaving the transaction open
        replaceAll(body, "@T", w.device->trid());
        replaceAll(body, "@R", encodeForm({{"r", w.device->response()}}).substr(2));
    }

    std::map<std::string, std::string> whole;
    std::map<std::string, std::string> pieces;
    const FormDecoder::Status s1 = decodeIn(body, body.size() + 1, &whole);
    const FormDecoder::Status s2 = decodeIn(body, size % 7 + 1, &pieces);
    FUZZ_CHECK(s1 == s2);
    FUZZ_CHECK(whole == pieces);
    for (const auto& kv : whole) {
        FUZZ_CHECK(!kv.first.empty());
        FUZZ_CHECK(kv.second.size() <= SyncService::fieldCap(kv.first));
    }
    if (s1 == FormDecoder::Ok) {
        // What was read encodes to a body that reads back the same.
        SyncForm form(whole.begin(), whole.end());
        std::map<std::string, std::string> again;
        FUZZ_CHECK(decodeIn(encodeForm(form), 5, &again) == FormDecoder::Ok);
        FUZZ_CHECK(again == whole);
    }

    const SyncFields reply = runBody(*w.service, body, size % 11 + 1);
    FUZZ_CHECK(!reply.empty());
    FUZZ_CHECK(reply.count("err") == 1 && reply.count("oper") == 1);
    FUZZ_CHECK(reply.at("err") == "0" || !reply.at("errmsg").empty());
    return 0;
}
