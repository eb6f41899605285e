#pragma once
// Options and positional arguments of one subcommand.

#include <QMap>
#include <QString>
#include <QStringList>

class CliArgs
{
public:
    struct Spec
    {
        QStringList flags;  // --name
        QStringList values; // --name VALUE or --name=VALUE, at most once
        QStringList lists;  // --name VALUE, repeatable
        int minPositional = 0;
        int maxPositional = 0; // -1: no limit
    };

    // Fills the options from args; "--" ends the options. false and a one-line reason on error.
    [[nodiscard]] bool parse(const QStringList& args, const Spec& spec, QString* error);

    bool flag(const QString& name) const { return m_flags.contains(name); }
    bool has(const QString& name) const { return m_values.contains(name); }
    QString value(const QString& name) const { return m_values.value(name); }
    QStringList values(const QString& name) const { return m_lists.value(name); }
    const QStringList& positional() const { return m_positional; }

private:
    QStringList m_flags;
    QMap<QString, QString> m_values;
    QMap<QString, QStringList> m_lists;
    QStringList m_positional;
};
