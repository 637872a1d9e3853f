#pragma once

#include "app/gui/WidgetPresenter.h"
#include "model/Presenter.h"

#include <memory>

// The program's own presenter while it lives: dialogs and words shown as the user sees them,
// in place of the scripted presenter the tests otherwise answer through.
class RealDialogs
{
public:
    RealDialogs() : m_previous(Dialogs::setPresenter(std::make_unique<WidgetPresenter>())) {}
    ~RealDialogs() { Dialogs::setPresenter(std::move(m_previous)); }
    RealDialogs(const RealDialogs &) = delete;
    RealDialogs &operator=(const RealDialogs &) = delete;

private:
    std::unique_ptr<Dialogs::Presenter> m_previous;
};
