#include "mainwindow/wMain.h"

wMain *wMain::s_instance = nullptr;

wMain &wMain::instance()
{
    if (!s_instance)
        s_instance = new wMain;
    return *s_instance;
}

bool wMain::exists() { return s_instance != nullptr; }

wMain::wMain(QWidget *parent)
    : QMainWindow(parent)
{
    s_instance = this;
}

wMain::~wMain()
{
    if (s_instance == this)
        s_instance = nullptr;
}
