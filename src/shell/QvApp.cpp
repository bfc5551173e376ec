/*
 * Holds the font setup and the process-wide application base: App() returns the object given to
 * SetApp, otherwise a default built on first use.
 */
#include "shell/QvApp.h"

namespace qv {

namespace {

TQvApp* CurrentApp = nullptr;

TQvApp& DefaultApp()
{
    static TQvApp app;
    return app;
}

} // namespace

TQvApp::TQvApp(const TFontExists& FontExists)
{
    Font.Name = "Arial";
    // An empty FontExists is tested before calling it, so Courier New is chosen.
    FixedFont.Name = FontExists && FontExists("Lucida Console") ? "Lucida Console" : "Courier New";
}

void TQvApp::SetFontSize(int Points)
{
    Font.Size = Points;
    FixedFont.Size = Points;
}

void TQvApp::SetFontCharset(std::uint8_t Charset)
{
    Font.Charset = Charset;
    FixedFont.Charset = Charset;
}

TQvApp& App()
{
    return CurrentApp ? *CurrentApp : DefaultApp();
}

void SetApp(TQvApp* NewApp)
{
    CurrentApp = NewApp;
}

} // namespace qv
