#include "YoutubeUrlInfo.h"

YoutubeUrlInfo::YoutubeUrlInfo() = default;
