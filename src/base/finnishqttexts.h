#pragma once
// Qt's own texts that its Finnish translation lacks: the type names that the file
// dialogs and the file lists show for folders, drives and links. Installed after Qt's
// own translation, so it is asked first and answers only for these.
#include <QTranslator>

class FinnishQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};
