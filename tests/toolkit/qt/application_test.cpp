#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "toolkit/qt/application.h"

namespace {

// The programs take no command line: Qt's own options, given to the
// application object as a user might type them, change nothing. A program
// of its own, since a process has only one application object.
TEST(Application, QtOptionsOnTheCommandLineChangeNothing)
{
    std::vector<std::string> words = {"pemrick", "-reverse", "-style", "windows", "-title", "Hallo",
                                      "-geometry", "10x10+1+1", "-name", "hallo", "-session", "x"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = int(words.size());
    QtApplication application(argc, argv.data());

    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"pemrick"});
    EXPECT_FALSE(qApp->isSessionRestored());
}

} // namespace
