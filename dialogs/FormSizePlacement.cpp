#include "FormSizePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void FormSizePlacement::fixToFormAndCentre(QWidget *window)
{
    // The form's own geometry, never less than its layout needs.
    window->setFixedSize(window->size().expandedTo(window->minimumSizeHint()));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}
