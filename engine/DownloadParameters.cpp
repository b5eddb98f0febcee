/*
 * The constructor and clear share one reset, so a new object and a cleared one hold the same empty
 * options.
 */
#include "DownloadParameters.h"

DownloadParameters::DownloadParameters()
{
    clear();
}

void DownloadParameters::clear()
{
    cookieString.clear();
    cookieFile.clear();
    password.clear();
    referrer.clear();
    maxSpeed = 0;
    checksumType = 0;
    userAgent.clear();
    user.clear();
    postData.clear();
    checksum.clear();
    mirrors.clear();
    nameGiven = false;
}
