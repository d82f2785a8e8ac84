#pragma once
// Test entry points that set up the program's regional settings first.

#include <QLocale>
#include <QTest>

// For tests of pure code: Russian settings, a core application.
#define PODBOR_CORE_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));                                               \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// For window tests: the application prepared as the program prepares it.
#define PODBOR_GUI_TEST_MAIN(TestClass)                                                                                \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        app::prepareApplication(app);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
