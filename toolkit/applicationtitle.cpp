#include "toolkit/applicationtitle.h"

#include <QCoreApplication>
#include <QString>

std::string applicationTitleFromPath(std::string_view executablePath)
{
    std::string_view name = executablePath;
    if (auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (text.isEmpty())
        return {};
    // The first character may be a surrogate pair; it stays as it is whole.
    qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return (text.left(first) + text.mid(first).toLower()).toStdString();
}

std::string applicationTitle()
{
    QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                : QString();
    return applicationTitleFromPath(path.toStdString());
}
