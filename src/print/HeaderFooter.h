#pragma once

#include <QString>

#include <cstdint>

// One band of a page, the header or the footer: its texts, font and height. The marker
// "*PageNumber*" in a text prints as the sheet's number.
struct HeaderFooter {
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int32_t FontSize = 0;
    double Height = 0; // inches
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};
