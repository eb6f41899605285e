/*
 * Splits a command line against a Spec of flags, single-value options and list options, filling
 * the member containers. Each parse clears the results of the one before.
 */
#include "cli/cliargs.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CliArgs", text);
}

} // namespace

bool CliArgs::parse(const QStringList& args, const Spec& spec, QString* error)
{
    m_flags.clear();
    m_values.clear();
    m_lists.clear();
    m_positional.clear();

    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        // Options and positionals may be mixed. A lone "-", any text without a leading "--", and
        // everything after "--" count as positional.
        if (optionsEnded || !arg.startsWith(QLatin1String("--")) || arg == QLatin1String("-")) {
            m_positional.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const int eq = arg.indexOf(QLatin1Char('='));
        // "--out=f" has eq 5, so mid(2, 3) gives "out"; without "=" the whole rest is the name.
        const QString name = arg.mid(2, eq < 0 ? -1 : eq - 2);
        const bool takesValue = spec.values.contains(name) || spec.lists.contains(name);
        if (spec.flags.contains(name)) {
            if (eq >= 0) {
                *error = tr("option --%1 takes no value").arg(name);
                return false;
            }
            m_flags.append(name);
            continue;
        }
        if (!takesValue) {
            *error = tr("unknown option --%1").arg(name);
            return false;
        }
        QString value;
        if (eq >= 0) {
            value = arg.mid(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken even when it starts with "--": "--out --x" gives out the
            // value "--x".
            value = args.at(++i);
        } else {
            *error = tr("option --%1 needs a value").arg(name);
            return false;
        }
        if (spec.lists.contains(name)) {
            m_lists[name].append(value);
        } else {
            // A list option may repeat, but a single-value option given twice is an error, even
            // with the same value.
            if (m_values.contains(name)) {
                *error = tr("option --%1 given twice").arg(name);
                return false;
            }
            m_values.insert(name, value);
        }
    }
    if (m_positional.size() < spec.minPositional) {
        *error = tr("missing argument");
        return false;
    }
    // A negative maxPositional means no upper bound; the error names the first surplus argument.
    if (spec.maxPositional >= 0 && m_positional.size() > spec.maxPositional) {
        *error = tr("unexpected argument '%1'").arg(m_positional.at(spec.maxPositional));
        return false;
    }
    return true;
}
