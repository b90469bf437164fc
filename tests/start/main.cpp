#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the editor keeps per user (settings, copies of unsaved text) goes to folders of this test
    // process's own: a copy left by another test, running beside it or killed, would otherwise be offered
    // here in a question that no one answers.
    QTemporaryDir settings;
    QTemporaryDir state;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pagewick"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
