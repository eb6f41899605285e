#pragma once
// A read-only viewer of one licence document held as a resource.

#include <QDialog>
#include <QString>

class LicenseDialog : public QDialog
{
    Q_OBJECT
public:
    LicenseDialog(const QString& resourcePath, QWidget* parent = nullptr);

    // False when the document could not be read (the viewer then says so).
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
