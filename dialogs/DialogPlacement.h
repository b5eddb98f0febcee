#ifndef DIALOGPLACEMENT_H
#define DIALOGPLACEMENT_H

class QWidget;

// Shared look of the auxiliary windows: fixed to the laid-out form and
// centred on the primary screen.
class DialogPlacement
{
public:
    static void fixAndCentre(QWidget *window);
};

#endif
