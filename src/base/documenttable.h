#pragma once
// The table of open documents: 100 slots, slot i belongs to tab i.
#include "base/documentfile.h"

#include <QObject>
#include <QString>
#include <array>

class QTextDocument;

struct DocumentSlot {
    QString FileName;           // lower-cased full path, "Nimetön", or empty when free
    QTextDocument *Lines = nullptr;   // the document's text; owned by the window
    DocumentFile::Encoding encoding = DocumentFile::Encoding::Utf8;

    // The text changed since it was last loaded, created or saved, whatever changed it.
    // Kept by the text document itself, so undoing back to the saved text clears it.
    bool Modified() const;
    void setModified(bool modified);
};

class DocumentTable : public QObject
{
    Q_OBJECT
public:
    static constexpr int Size = 100;
    static inline const QString Untitled = QStringLiteral("Nimetön");

    DocumentSlot &operator[](int i) { return m_slots[size_t(i)]; }
    const DocumentSlot &operator[](int i) const { return m_slots[size_t(i)]; }

    // The path of slot i as the user gave it (letter case kept; files are read and written
    // there), "Nimetön" for an untitled document, empty for a free slot.
    QString path(int i) const { return m_paths[size_t(i)]; }
    void setPath(int i, const QString &path);

    std::array<int, Size> CaretPositions{};
    std::array<int, Size> TopLines{};

    // Tab caption: the file name part of the lower-cased path, cut to 20 characters,
    // with a first letter a to z made upper case.
    static QString tabCaption(const QString &fileName);

signals:
    void pathChanged(int slot);

private:
    std::array<DocumentSlot, Size> m_slots;
    std::array<QString, Size> m_paths;
};
