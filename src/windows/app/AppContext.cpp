#include "app/AppContext.h"

#include <QLocale>

namespace ostrelin::ui
{

char DecimalSeparator()
{
    // The core takes one byte. The few locales whose decimal point is not an ASCII character
    // fall back to the point.
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

} // namespace ostrelin::ui
