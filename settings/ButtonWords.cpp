/*
 * Retitles a button box's OK and Cancel buttons through tr; a box without one leaves it alone.
 */
#include "ButtonWords.h"

#include <QDialogButtonBox>
#include <QPushButton>

void ButtonWords::apply(QDialogButtonBox *box)
{
    if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
        ok->setText(tr("OK"));
    if (QPushButton *cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("Cancel"));
}
