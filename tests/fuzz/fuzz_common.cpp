#include "tests/fuzz/fuzz_common.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

FuzzFailureHook g_hook = nullptr;
// Both live until exit on purpose: tearing the application object down among the
// static destructors crashes, and the home is removed by the exit handler below.
QTemporaryDir* g_home = nullptr;
QString g_scratch;

void removeHome()
{
    if (g_home)
        g_home->remove();
}

} // namespace

void fuzzSetUp()
{
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kivo-fuzz-XXXXXX"));
    if (!g_home->isValid()) {
        std::fprintf(stderr, "fuzz: cannot create a temporary home\n");
        std::abort();
    }
    // Nothing a target does may reach the real user's folders.
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_home->filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_home->filePath(QStringLiteral("config"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(g_home->filePath(QStringLiteral("cache"))));
    QStandardPaths::setTestModeEnabled(true);
    g_scratch = g_home->filePath(QStringLiteral("scratch"));
    QDir().mkpath(g_scratch);
    static int argc = 1;
    static char name[] = "kivo-fuzz";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    std::atexit(removeHome);
}

QString fuzzScratchDir()
{
    fuzzSetUp();
    return g_scratch;
}

void setFuzzFailureHook(FuzzFailureHook hook)
{
    g_hook = hook;
}

void fuzzFail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "fuzz: invariant broken at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    if (g_hook)
        g_hook();
    __builtin_trap();
}
