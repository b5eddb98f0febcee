#ifndef BUTTONWORDS_H
#define BUTTONWORDS_H

#include <QCoreApplication>

class QDialogButtonBox;

// The OK and Cancel buttons of a button box in the words of the program's own
// catalogue, as its other dialogs' buttons: the toolkit's catalogue has none
// for some languages (English buttons in a translated window), and for
// Arabic another form of the word.
class ButtonWords
{
    Q_DECLARE_TR_FUNCTIONS(ButtonWords)

public:
    static void apply(QDialogButtonBox *box);
};

#endif
