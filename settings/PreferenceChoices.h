#ifndef PREFERENCECHOICES_H
#define PREFERENCECHOICES_H

// The numbers behind the preferences' time boxes. Their texts are translated
// ("5 minutes", "7 seconds"), so the value is taken from the item's place in
// the box, never read back from its words.
class PreferenceChoices
{
public:
    // "retryeach": 0 for "Disabled" and for an index outside the box.
    static int retryMinutes(int index);
    // "timeOut": how long a tray balloon stays; 10 outside the box.
    static int notificationSeconds(int index);
};

#endif
