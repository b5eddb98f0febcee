/*
 * Turns a time box's item index into minutes or seconds by looking it up in a fixed table, with a
 * fallback for an index outside it.
 */
#include "PreferenceChoices.h"

namespace {
const int retryMinuteChoices[] = {0, 1, 5, 10, 30};
const int notificationSecondChoices[] = {5, 7, 10, 20, 30, 60};

template <int count>
int choiceAt(const int (&choices)[count], int index, int outside)
{
    // For retries, index 5 is one past the end and gives 0.
    return index >= 0 && index < count ? choices[index] : outside;
}
// A balloon that would vanish at once is never wanted.
const int defaultNotificationSeconds = 10;
}

int PreferenceChoices::retryMinutes(int index)
{
    return choiceAt(retryMinuteChoices, index, 0);
}

int PreferenceChoices::notificationSeconds(int index)
{
    return choiceAt(notificationSecondChoices, index, defaultNotificationSeconds);
}
