#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// A font as the windows use it: the family name, the size in points and the character
// set given as a Windows character-set number (204 is Cyrillic). The desktop program
// maps it to its own fonts.
struct TQvFont {
    std::string Name;
    int Size = 10;
    std::uint8_t Charset = 204;

    friend bool operator==(const TQvFont&, const TQvFont&) = default;
};

// The application base: the two fonts all windows use and the zoom ratio
// ScaleM / ScaleD of the user interface (100 / 100 at first).
class TQvApp {
public:
    // True when the system has a font of that family name.
    using TFontExists = std::function<bool(std::string_view Family)>;

    // Font is "Arial"; FixedFont is "Lucida Console" when FontExists says the system has
    // it, else "Courier New" (also without FontExists). Both 10 points, character set 204.
    explicit TQvApp(const TFontExists& FontExists = {});

    // Gives both fonts this size in points.
    void SetFontSize(int Points);
    // Gives both fonts this character set; the language manager calls it when the
    // language changes.
    void SetFontCharset(std::uint8_t Charset);

    int ScaleM = 100;
    int ScaleD = 100;
    TQvFont Font;
    TQvFont FixedFont;
};

// The process-wide application base: a default TQvApp until SetApp installs another.
TQvApp& App();

// Installs the process-wide application base; the caller keeps ownership and must call
// SetApp(nullptr) before destroying it. nullptr restores the default.
void SetApp(TQvApp* NewApp);

} // namespace qv
