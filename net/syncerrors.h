#pragma once
// What the client does with a non-zero err in a sync reply.

#include <QString>

struct ServerErrorAction
{
    bool proceed = false; // err 92: not an error, the step goes on
    int errorClass = 0;   // the failure class signalled
    QString text;         // translated failure text
    int reportCode = 0;   // STEP91 err_code
    QString reportText;   // STEP91 err_descr
};

ServerErrorAction serverErrorAction(int err, const QString& errmsg);
