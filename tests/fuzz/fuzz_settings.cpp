// The settings file read at every start: whatever its bytes, loading leaves a file that
// loads again to the very same values.

#include "tests/fuzz/fuzz_common.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>

#include "crypto/cryptobytes.h"
#include "settings/settings.h"
#include "vault/vaultlocation.h"

namespace {

// Reads the keys in Settings::keys() order, so two snapshots compare equal only when each key
// holds the same value at the same position.
QStringList snapshot(const Settings& s)
{
    QStringList values;
    for (const QString& key : Settings::keys())
        values << s.value(key);
    return values;
}

std::unique_ptr<Settings> makeSettings()
{
    // Static, so the first and second Settings of a run, and every later run, are built from
    // identical master and storage keys.
    static const QByteArray masterKey = sha256Bytes("kivo fuzz master");
    static const QByteArray dbk = encryptBytes(sha256Bytes("kivo fuzz storage"), masterKey);
    auto s = std::make_unique<Settings>(dataFolderPath(), dbk, masterKey);
    // A fixed machine key is set on every Settings built here, so both loads of a run see the same
    // one.
    s->setMachineKeyOverride(sha256Bytes("kivo fuzz machine"));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once, on the first input: QSettings user scope goes under the scratch home, and the
    // created KVOData folder becomes the data folder for all later inputs.
    static const QString folder = [] {
        fuzzSetUp();
        const QString home = fuzzScratchDir();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home + QStringLiteral("/config"));
        const QString f = home + QStringLiteral("/KVOData/");
        QDir().mkpath(f);
        setDataFolderOverride(f);
        return f;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = folder + QLatin1String(kSettingsFileName);
    {
        // Truncate, so no bytes of a longer earlier input stay behind the new ones.
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(bytes) == bytes.size());
    }

    auto first = makeSettings();
    const int rc = first->load();
    // The folder is writable, so whatever was read or defaulted is saved.
    FUZZ_CHECK(rc == Settings::Loaded || rc == Settings::DefaultsSaved);
    const QStringList values = snapshot(*first);
    // Each loaded value equals its simplified form: no leading, trailing or repeated inner
    // whitespace survives loading.
    for (const QString& v : values)
        FUZZ_CHECK(v == v.simplified());
    // The first Settings is gone before the second is built, so the second reads only what is on
    // disk.
    first.reset();

    auto second = makeSettings();
    // Loaded rather than DefaultsSaved: the file left by the first load must be read back as it
    // is.
    FUZZ_CHECK(second->load() == Settings::Loaded);
    FUZZ_CHECK(snapshot(*second) == values);
    return 0;
}
