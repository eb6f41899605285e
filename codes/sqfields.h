#pragma once
// The items of authentication, challenge and enrollment codes.

#include <QByteArray>
#include <QMap>
#include <QString>

#include "codes/codekind.h"

// Parses the plain code (up to its first zero byte) into *fields after
// supplying the defaults of its kind, and checks the required keys:
//   authentication EID LID EDE UID OTS   ("OTS:" supplied when absent; may be empty)
//   challenge      EID LID UID
//   enrollment     EID LID EDE UID EXD OPR OLN OIC SEE BKE URL ("BKE:0", "URL:" supplied)
// Every listed value but URL (and OTS) must be non-empty. *fields is filled
// even when the check fails; false for any other kind.
bool parseSQFields(const QByteArray& plain, CodeKind kind, QMap<QString, QString>* fields);
