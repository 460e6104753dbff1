// Scaling of form pixels (96 dpi) to screen pixels. The factor is set once by the program
// (from the screen or the user's settings); 1.0 keeps the numbers as written.
#pragma once

namespace gui {

class DpiScale {
public:
    inline static double nScale = 1.0;
    inline static bool lUseSystemSettings = false;

    // n form pixels in screen pixels, rounded half away from zero.
    static int Scale(int n);
    static double Scale(double n);
    // The reverse of Scale.
    static int DeScale(int n);
    // The screen's own factor (logical dpi / 96); 1.0 without a screen.
    static double SystemScale();
};

} // namespace gui
