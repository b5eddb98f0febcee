#ifndef FORMSIZEPLACEMENT_H
#define FORMSIZEPLACEMENT_H

class QWidget;

// Keeps a window at the size its form was designed with and centres it on the
// primary screen.
class FormSizePlacement
{
public:
    static void fixToFormAndCentre(QWidget *window);
};

#endif
