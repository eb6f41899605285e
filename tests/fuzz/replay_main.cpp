// Runs a fuzz target without libFuzzer: over its seed corpus, then over a fixed number
// of deterministic mutations of the seeds. Files named on the command line are run
// alone (to replay a crash). A broken invariant saves the input in the working folder.

#include "tests/fuzz/fuzz_common.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <cstdio>

namespace {

QByteArray g_current;

void saveCurrentInput()
{
    const QByteArray hash = QCryptographicHash::hash(g_current, QCryptographicHash::Sha1).toHex().left(16);
    const QString name = QStringLiteral("crash-" KIVO_FUZZ_NAME "-") + QString::fromLatin1(hash);
    QFile f(name);
    if (f.open(QIODevice::WriteOnly) && f.write(g_current) == g_current.size())
        std::fprintf(stderr, "fuzz: input saved as %s (%d bytes)\n", qPrintable(QDir::current().filePath(name)),
                     int(g_current.size()));
    std::fprintf(stderr, "fuzz: input (hex, first 256 bytes): %s\n", g_current.left(256).toHex().constData());
}

void runOne(const QByteArray& input)
{
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

// xorshift64*: fixed seed, so every run tries the same inputs.
class Rng
{
public:
    explicit Rng(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }

private:
    quint64 m_state;
};

constexpr int kMaxInput = 65536;

// Bytes that matter to the formats we read: markup, separators, escapes, padding.
const char kSpecial[] = "<>/&;:=,\"'\\#?%+\r\n\t \x00\xff\xc3\xef\x7f";

QByteArray mutate(const QVector<QByteArray>& seeds, Rng& rng)
{
    QByteArray d = seeds.isEmpty() ? QByteArray() : seeds.at(rng.below(seeds.size()));
    const int steps = 1 + rng.below(4);
    for (int s = 0; s < steps; ++s) {
        const int pos = rng.below(d.size() + 1);
        switch (rng.below(8)) {
        case 0: // flip one bit
            if (!d.isEmpty()) {
                const int at = rng.below(d.size());
                d[at] = char(d.at(at) ^ (1 << rng.below(8)));
            }
            break;
        case 1: // overwrite a byte with a special or random one
            if (!d.isEmpty())
                d[rng.below(d.size())] =
                    rng.below(2) ? kSpecial[rng.below(int(sizeof kSpecial) - 1)] : char(rng.below(256));
            break;
        case 2: { // insert a few bytes
            QByteArray ins;
            for (int n = 1 + rng.below(8); n > 0; --n)
                ins.append(rng.below(2) ? kSpecial[rng.below(int(sizeof kSpecial) - 1)] : char(rng.below(256)));
            d.insert(pos, ins);
            break;
        }
        case 3: // delete a run
            d.remove(pos, 1 + rng.below(16));
            break;
        case 4: // repeat a run somewhere else
            if (!d.isEmpty()) {
                const int from = rng.below(d.size());
                d.insert(pos, d.mid(from, 1 + rng.below(32)));
            }
            break;
        case 5: // splice in part of another seed
            if (!seeds.isEmpty()) {
                const QByteArray& other = seeds.at(rng.below(seeds.size()));
                const int from = rng.below(other.size() + 1);
                const QByteArray part = other.mid(from, 1 + rng.below(64));
                if (rng.below(2))
                    d.insert(pos, part);
                else
                    d.replace(pos, part.size(), part);
            }
            break;
        case 6: // cut the end
            d.truncate(pos);
            break;
        default: // swap two bytes
            if (d.size() > 1) {
                const int a = rng.below(d.size());
                const int b = rng.below(d.size());
                const char t = d.at(a);
                d[a] = d.at(b);
                d[b] = t;
            }
            break;
        }
    }
    if (d.size() > kMaxInput)
        d.truncate(kMaxInput);
    return d;
}

QVector<QByteArray> readCorpus(const QString& folder)
{
    QVector<QByteArray> seeds;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            seeds.append(f.readAll());
    }
    return seeds;
}

} // namespace

int main(int argc, char** argv)
{
    // Files given: run just those.
    QVector<QByteArray> files;
    for (int i = 1; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: cannot read %s\n", argv[i]);
            return 2;
        }
        files.append(f.readAll());
    }
    fuzzSetUp();
    setFuzzFailureHook(saveCurrentInput);
    if (!files.isEmpty()) {
        for (const QByteArray& input : files)
            runOne(input);
        std::printf("fuzz %s: %d inputs passed\n", KIVO_FUZZ_NAME, int(files.size()));
        return 0;
    }

    const QVector<QByteArray> seeds = readCorpus(QStringLiteral(KIVO_FUZZ_CORPUS));
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "fuzz: no seeds in %s\n", KIVO_FUZZ_CORPUS);
        return 2;
    }
    int iterations = KIVO_FUZZ_ITERATIONS;
    bool ok = false;
    const int fromEnv = qEnvironmentVariableIntValue("KIVO_FUZZ_ITERATIONS", &ok);
    if (ok && fromEnv >= 0)
        iterations = fromEnv;

    QElapsedTimer timer;
    timer.start();
    runOne(QByteArray());
    for (const QByteArray& seed : seeds)
        runOne(seed);
    Rng rng(0x4B49564F46555A5AULL);
    for (int i = 0; i < iterations; ++i)
        runOne(mutate(seeds, rng));
    std::printf("fuzz %s: %d seeds and %d mutations passed in %lld ms\n", KIVO_FUZZ_NAME, int(seeds.size()), iterations,
                static_cast<long long>(timer.elapsed()));
    return 0;
}
