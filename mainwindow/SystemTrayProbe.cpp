#include "SystemTrayProbe.h"

#include <QSystemTrayIcon>

bool SystemTrayProbe::isAvailable()
{
    const std::function<bool()> &probe = standIn();
    return probe ? probe() : QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTrayProbe::setStandIn(std::function<bool()> probe)
{
    standIn() = std::move(probe);
}

std::function<bool()> &SystemTrayProbe::standIn()
{
    static std::function<bool()> probe;
    return probe;
}
