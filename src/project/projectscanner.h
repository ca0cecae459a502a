#pragma once
// Finds the images, links and hexadecimal colours a document refers to by walking through
// its text quote by quote. Positions count every character, CR and LF of a break included,
// so a text with CR LF breaks gives positions the editor operations accept directly.
#include <QList>
#include <QString>
#include <functional>

struct ProjectEntry {
    QString display;    // "kuva 1: talo.jpg", "linkki 2: uutiset.htm", "hex 1: BGCOLOR=\"#FFFFFF\""
    QString name;       // the name alone, or the attribute text of a colour
    int position = 0;   // where the name (for a colour: its six digits) starts
    int length = 0;     // the length of the name (6 for a colour)
};

class ProjectScanner
{
public:
    static constexpr int MaxEntries = 1000;
    static constexpr int QuotesPerTick = 512;

    // Calls `tick` now and then on a long text, so a waiting window can keep moving.
    void scan(const QString &text, const std::function<void()> &tick = {});

    // "#" and exactly six hexadecimal digits, as at `at` in `text` ("#sivu01" is a link).
    static bool isColourAt(QStringView text, qsizetype at);

    const QList<ProjectEntry> &images() const { return m_images; }
    const QList<ProjectEntry> &links() const { return m_links; }
    const QList<ProjectEntry> &colours() const { return m_colours; }

    // The six digits of a colour entry ("FFFFFF" of 'BGCOLOR="#FFFFFF"').
    static QString colourCode(const ProjectEntry &entry);

private:
    QList<ProjectEntry> m_images;
    QList<ProjectEntry> m_links;
    QList<ProjectEntry> m_colours;
};
