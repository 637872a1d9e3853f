#pragma once

#include <QImage>

// The program's fourteen pictures, read from the resources folder (Paths::resourcesFolder()).
// Each accessor loads its file the first time it is asked and hands out the same picture for
// the rest of the run, so repaints and reports never touch the disk again. A picture that cannot
// be read is answered as a null QImage and looked for again at the next call; callers must treat
// a null picture as "draw nothing" (QPainter::drawImage already does), and never divide by its
// zero width or height.
namespace Pictures
{

QImage TDH_Mac_Meters();   // head-axis title of the screen chart, metres (21 x 210)
QImage TDH_Mac_Feet();     // the same in feet
QImage MakerLogoSmall();   // small logo of the Start and Chart tabs and of the exported chart
QImage Print_TDH_Feet();   // head-axis title of printed and exported charts, feet
QImage Print_TDH_Meters(); // the same in metres
QImage Print_MakerLogo();  // logo of the printed reports (file "MakerLogoPrint.jpg")
QImage ColdWeatherTank();  // Start-tab tank with the cold-weather kit (390 x 462)
QImage DrainBackTank();    // Start-tab tank, drain-back
QImage StdTank();          // Start-tab tank, standard
QImage Quorvid_Splash();   // splash and About backdrop (643 x 481)
QImage CWTankFull();       // Tank Volumes diagram, cold-weather kit (685 x 521)
QImage DBTankFull();       // Tank Volumes diagram, drain-back
QImage StdTankFull();      // Tank Volumes diagram, standard
QImage MakerLogoSmall1();  // logo of the error-report window

// The file name behind an accessor name ("Print_MakerLogo" -> "MakerLogoPrint.jpg"); empty for
// an unknown name.
QString fileName(const QString &accessorName);

// Forgets every loaded picture, so that the next calls read the files again. The program never
// needs this; it exists for a resources folder that is replaced while the process lives.
void clearCache();

} // namespace Pictures
