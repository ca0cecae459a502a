/*
 * Runs the applying steps that windows register for their settings lines, in step order, and
 * collects their gather steps before saves. SettingsReader hands each step the lines of the
 * working copy; when number or colour finds no value, it reports the line through m_invalid, which
 * forwards it with the file's message to the handler set by setInvalidLineHandler. It then throws
 * Stop, which apply catches. After a stop, apply skips the remaining steps before TagEditor but
 * still runs TagEditor and TagPages.
 */
#include "settings/settingsmodel.h"

#include <algorithm>

namespace {
// Declared only in this file, so only apply here catches it; nothing outside can throw or catch
// it.
struct Stop {};
} // namespace

int SettingsReader::number(int n)
{
    if (std::optional<int> v = m_file.number(n))
        return *v;
    m_invalid(n);
    throw Stop{};
}

TColor SettingsReader::colour(int n)
{
    if (std::optional<TColor> c = m_file.color(n))
        return *c;
    m_invalid(n);
    throw Stop{};
}

SettingsModel::SettingsModel(const QString &path, const QString &homeFolder, QObject *parent)
    : QObject(parent)
    , m_file(path, homeFolder)
{
    // Reports nothing until setInvalidLineHandler has installed a handler, but the step still
    // stops.
    m_invalid = [this](int line) {
        if (m_handler)
            m_handler(line, m_file.invalidNumberMessage(line));
    };
}

void SettingsModel::registerLines(Step step, Apply apply, Gather gather)
{
    // Kept sorted by step; a later registration of the same step runs after the earlier.
    auto at = std::upper_bound(m_registered.begin(), m_registered.end(), step,
                               [](Step s, const Registered &r) { return s < r.step; });
    // upper_bound finds the first entry with a greater step. With Layout, Browsers(A) and TagBar
    // registered, a new Browsers(B) goes between A and TagBar, so B runs after A.
    m_registered.insert(at, Registered{step, std::move(apply), std::move(gather)});
}

void SettingsModel::setInvalidLineHandler(std::function<void(int, const QString &)> handler)
{
    m_handler = std::move(handler);
}

bool SettingsModel::apply(Step first)
{
    emit aboutToApply();
    SettingsReader reader(m_file, m_invalid);
    bool stopped = false;
    for (size_t i = 0; i < m_registered.size(); ++i) {
        const Step at = m_registered[i].step;
        // A step registered with an empty apply is skipped. After a stop, only the steps from
        // TagEditor on still run.
        if (!m_registered[i].apply || at < first || (stopped && at < Step::TagEditor))
            continue;
        // Calling a copy keeps the callable alive even if the step registers more lines and the
        // vector reallocates.
        const Apply step = m_registered[i].apply;
        try {
            step(reader);
        } catch (const Stop &) {
            stopped = true;
        }
    }
    if (stopped)
        return false;
    emit applied();
    return true;
}

void SettingsModel::gather()
{
    for (size_t i = 0; i < m_registered.size(); ++i) {
        if (m_registered[i].gather) {
            const Gather step = m_registered[i].gather;
            step(m_file);
        }
    }
}

bool SettingsModel::restoreDefaults(QString *error)
{
    const bool written = m_file.restoreDefaults(error);
    // Emitted even when the file could not be written, so the windows refresh either way.
    emit defaultsRestored();
    return written;
}
