#include "ui/dialog_common_win32.h"

#include <commctrl.h>

#include <optional>

#include "win32/text_win32.h"

namespace hushwell::win32 {
namespace {

// The size Windows Vista and later expect, with iPaddedBorderWidth; an older size would
// make SystemParametersInfoW fail on some systems.
constexpr UINT kNonClientMetricsSize = 504;
static_assert(sizeof(NONCLIENTMETRICSW) == kNonClientMetricsSize);

constexpr WORD kApplicationIconId = 1;

struct ControlClass {
    const wchar_t* name;
    DWORD style;
};

ControlClass control_class(ControlKind kind) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case ControlKind::Label:
            return {L"STATIC", kChild | SS_NOPREFIX};
        case ControlKind::Group:
            return {L"BUTTON", kChild | BS_GROUPBOX};
        case ControlKind::Check:
            return {L"BUTTON", kChild | WS_TABSTOP | BS_AUTOCHECKBOX};
        case ControlKind::TextBox:
            return {L"EDIT", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL};
        case ControlKind::ListBox:
            return {L"COMBOBOX", kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST};
        case ControlKind::Button:
            return {L"BUTTON", kChild | WS_TABSTOP | BS_PUSHBUTTON};
        case ControlKind::DefaultButton:
            return {L"BUTTON", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON};
        case ControlKind::Link:
            return {WC_LINK, kChild | WS_TABSTOP};
    }
    return {L"STATIC", kChild};
}

}  // namespace

int read_system_dpi() {
    int measured = 0;
    if (const HDC screen = ::GetDC(nullptr)) {
        measured = ::GetDeviceCaps(screen, LOGPIXELSY);
        ::ReleaseDC(nullptr, screen);
    }
    return usable_dpi(measured);
}

POINT centre_on_work_area(int width, int height) {
    RECT work{};
    std::optional<PixelRect> area;
    if (::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
        area = PixelRect{work.left, work.top, work.right, work.bottom};
    }
    const PixelSize screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    const PixelPoint corner = centre_position(area, screen, {width, height});
    return {corner.x, corner.y};
}

PixelSize outer_window_size(PixelSize client, DWORD style) {
    RECT frame{0, 0, client.width, client.height};
    if (!::AdjustWindowRectEx(&frame, style, FALSE, 0)) return client;
    return {frame.right - frame.left, frame.bottom - frame.top};
}

UniqueFont create_dialog_font() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = kNonClientMetricsSize;
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, kNonClientMetricsSize, &metrics, 0)) {
        return UniqueFont();
    }
    return UniqueFont(::CreateFontIndirectW(&metrics.lfMessageFont));
}

HICON load_application_icon(HINSTANCE instance) {
    return ::LoadIconW(instance, MAKEINTRESOURCEW(kApplicationIconId));
}

HWND create_control(HWND parent, HINSTANCE instance, const ControlRow& row, std::string_view text,
                    HFONT font) {
    const ControlClass control = control_class(row.kind);
    const std::wstring wide = to_wide(text);
    // The id travels in the menu parameter, as Windows expects for child windows.
    const HWND created = ::CreateWindowExW(
        0, control.name, wide.c_str(), control.style, row.x, row.y, row.width, row.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), instance, nullptr);
    if (created != nullptr && font != nullptr) {
        ::SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    return created;
}

std::string control_text(HWND control) {
    if (control == nullptr) return {};
    const int length = ::GetWindowTextLengthW(control);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(control, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return from_wide(text);
}

void set_control_text(HWND control, std::string_view text) {
    if (control == nullptr) return;
    ::SetWindowTextW(control, to_wide(text).c_str());
}

LRESULT static_control_colour(WPARAM dc) {
    ::SetBkMode(reinterpret_cast<HDC>(dc), TRANSPARENT);
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace hushwell::win32
