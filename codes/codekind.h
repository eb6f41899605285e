#pragma once
// Recognising what kind of code a pasted or decoded text holds.

#include <QString>

enum class CodeKind {
    None,
    Authentication, // "SQ:0201;"
    Challenge,      // "SQ:0500;"
    Enrollment,     // "SQ:0200;"
    Other,          // "SQ:0700;", "SQ:0701;", "SQ:0600;", "SQ:0601;": refused
    KeyUri,         // "otpauth://"
    Migration,      // "otpauth-migration://": a phone authenticator's export
};

// The first marker found anywhere in the text (ignoring case), in the order above.
CodeKind detectCodeKind(const QString& text);

// Window title for the kind; empty for None and Other.
QString codeKindTitle(CodeKind kind);
