/*
 * Holds the style sheets parsed from the style-sheet files under their section keys and hands them
 * out, scaled for the current DPI factor unless asked for as written. initialize reads the files,
 * parses them with both image folders, merges the result into the stored sheets and drops every
 * cached scaled copy. getStyleSheet keeps one scaled copy per key, together with the factor it was
 * scaled for. The two free functions forward to the single instance.
 */
#include "services/style-manager.h"

#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-sheet-file.h"

#include <QFile>

namespace {

QString readFiles(const std::vector<QString> &files)
{
    QString buffer;
    for (const QString &name : files) {
        QFile file(name);
        // A missing file is skipped with a warning and adds nothing, not even a line break; a file
        // that exists but fails to open still adds its line break.
        if (!file.exists()) {
            qCWarning(debugMessage) << "file" << name << "not exist";
            continue;
        }
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            buffer += QString::fromUtf8(file.readAll());
        // The break stops the last line of one file from running into the first line of the next,
        // so a header there still starts a line of its own.
        buffer += QLatin1Char('\n');
    }
    return buffer;
}

} // namespace

StyleManager &StyleManager::getInstance()
{
    static StyleManager instance;
    return instance;
}

void StyleManager::initialize(const std::vector<QString> &files)
{
    const ImageManager &images = ImageManager::getInstance();
    m_sheets.insert(parseStyleSheetSections(readFiles(files), images.getImageFolder(), images.getTempImageFolder()));
    // Cached copies may hold sections that the merge has just replaced.
    m_scaled.clear();
}

QString StyleManager::getStyleSheet(const QString &key, bool unscaled) const
{
    const auto found = m_sheets.constFind(key);
    if (found == m_sheets.constEnd()) {
        qCWarning(debugMessage) << "Cannot find stylesheet" << key;
        return QString();
    }
    if (unscaled)
        return found.value();
    const DPIinfo &dpi = DPIinfo::getInstance();
    const auto scaled = m_scaled.constFind(key);
    // A copy is reused only if it was scaled for the current factor: a copy made at 1.5 is
    // rescaled, and its entry overwritten, once the factor reads 2.0.
    if (scaled != m_scaled.constEnd() && scaled->factor == dpi.getDPI())
        return scaled->sheet;
    const QString sheet = dpi.getScaledStyleSheet(found.value());
    m_scaled.insert(key, {dpi.getDPI(), sheet});
    return sheet;
}

QString getStyleSheet(const QString &key, bool unscaled)
{
    return StyleManager::getInstance().getStyleSheet(key, unscaled);
}

QString getStyleSheet(const char *key, bool unscaled)
{
    return getStyleSheet(QString::fromUtf8(key), unscaled);
}
