/*
 * Divides the screens among three classes that hold sample lists between commands and share one
 * ScreenHost. ScreenModules takes a command in Route and passes it to one module, whose
 * DispatchScreenCommand leads to a private handler. On a draw a handler sends lists and values,
 * and some handlers also read lists back into the members. The lists are separate objects in each
 * module, so what is read back in one is not seen in another, even where the quoted names are the
 * same.
 */
#pragma once

// The screens of the demonstration. They answer the commands that the wizard declines, show sample content, and touch
// neither a setup nor the remote. Each module keeps its lists from one screen to the next.

#include "app/screens/samples.h"

// From the welcome to learning buttons.
class CModule1 {
public:
    explicit CModule1(ScreenHost& host) : m_host(host) {}

    void DispatchScreenCommand(const CString& command, const CString& argument);

private:
    // welcome.cpp
    void OnScreen0000(const Screen& screen);
    void OnScreen0010(const Screen& screen);
    void OnScreen0020(const Screen& screen);
    void OnScreen0030(const Screen& screen);
    void OnScreen0040(const Screen& screen);
    // devices.cpp
    void OnScreen0050(const Screen& screen);
    void OnScreen0060(const Screen& screen);
    void OnScreen0070(const Screen& screen);
    void OnScreen0080(const Screen& screen);
    void OnScreen0090(const Screen& screen);
    void OnScreen0100(const Screen& screen);
    void OnScreen0110(const Screen& screen);
    void OnScreen0120(const Screen& screen);
    // programming.cpp
    void OnScreen0130(const Screen& screen);
    void OnScreen0140(const Screen& screen);
    void OnScreen0150(const Screen& screen);
    void OnScreen0160(const Screen& screen);
    void OnScreen0170(const Screen& screen);
    void OnScreen0180(const Screen& screen);
    void OnScreen0190(const Screen& screen);
    void OnScreen0200(const Screen& screen);
    void OnScreen0210(const Screen& screen);
    void OnScreen0220(const Screen& screen);
    void OnScreen0230(const Screen& screen);
    void OnScreen0240(const Screen& screen);
    void OnScreen0250(const Screen& screen);
    void OnScreen0260(const Screen& screen);
    void OnScreen0270(const Screen& screen);
    void OnScreen0280(const Screen& screen);

    void PublishMenu(const Screen& screen, const Screen::Titles& titles, const Screen::Pairs& values);
    void PublishProgress(const Screen& screen, const Screen::Titles& titles, const Screen::Pairs& values);
    // Returns the settings rather than answering, so the handler passes them to Answer itself.
    Screen::Buttons KeepingProgress(const Screen& screen, Screen::Pairs replies = {});
    // Both themes are plain strings, so swapping them still compiles: the activity theme comes
    // first, then the device theme.
    void OnLearningScreen(const Screen& screen, const char* activityTheme, const char* deviceTheme,
                          Screen::Pairs replies = {});

    // A reference, so the host must outlive the module, and a module cannot be assigned to
    // another.
    ScreenHost& m_host;
    FlashList m_devices{"flob.ls_de", sample::kMenuRows};
    // Has the same quoted name as m_buttonIcons but kMenuRows entries instead of kLcdButtons. The
    // screens in devices.cpp send this list, those in programming.cpp send the other, and none of
    // them sends both.
    FlashList m_deviceIcons{"flob.ls_fl", sample::kMenuRows};
    // Goes with m_devices row by row; PublishProgress fills and sends the two together.
    FlashList m_progress{"flob.ls_pr", sample::kMenuRows};
    // Sized for all buttons, yet filled with LcdLabels on screens 0200 and 0240 and with AllLabels
    // on the learning screens, so a screen has to fill it before sending it.
    FlashList m_labels{"flob.ls_bu", sample::kAllButtons};
    FlashList m_buttonIcons{"flob.ls_fl", sample::kLcdButtons};
    FlashList m_marks{"flob.ls_ba", sample::kAllButtons};
};

// Activities, power and inputs.
class CModule2 {
public:
    explicit CModule2(ScreenHost& host) : m_host(host) {}

    void DispatchScreenCommand(const CString& command, const CString& argument);

private:
    // activities.cpp
    void OnScreen0290(const Screen& screen);
    void OnScreen0300(const Screen& screen);
    void OnScreen0310(const Screen& screen);
    void OnScreen0320(const Screen& screen);
    void OnScreen0330(const Screen& screen);
    void OnScreen0340(const Screen& screen);
    void OnScreen0350(const Screen& screen);
    void OnScreen0360(const Screen& screen);
    void OnScreen0370(const Screen& screen);
    // methods.cpp
    void OnScreen0380(const Screen& screen);
    void OnScreen0390(const Screen& screen);
    void OnScreen0400(const Screen& screen);
    void OnScreen0410(const Screen& screen);
    void OnScreen0420(const Screen& screen);
    void OnScreen0430(const Screen& screen);
    void OnScreen0440(const Screen& screen);
    void OnScreen0450(const Screen& screen);
    void OnScreen0460(const Screen& screen);
    void OnScreen0470(const Screen& screen);
    void OnScreen0480(const Screen& screen);
    void OnScreen0490(const Screen& screen);
    void OnScreen0500(const Screen& screen);
    void OnScreen0510(const Screen& screen);
    void OnScreen0520(const Screen& screen);
    void OnScreen0530(const Screen& screen);
    void OnScreen0540(const Screen& screen);
    void OnScreen0550(const Screen& screen);

    void OnActivityChoiceScreen(const Screen& screen, const char* saved);
    void OnActivityProgressScreen(const Screen& screen, const CStringArray& names, std::string_view progress);
    void PutFavorites(const Screen& screen);
    void OnPowerButtonScreen(const Screen& screen, bool on);
    void OnInputListScreen(const Screen& screen);
    // The handler adds no activity of its own, so values has to include one.
    void OnInputAssignmentScreen(const Screen& screen, const Screen::Pairs& values);
    void OnButtonPickScreen(const Screen& screen);

    ScreenHost& m_host;
    // Goes out under the quoted name that CModule1 uses for m_devices, so the same place on the
    // page shows activities here and devices there.
    FlashList m_activities{"flob.ls_de", sample::kMenuRows};
    FlashList m_activityIcons{"flob.ls_fl", sample::kMenuRows};
    FlashList m_progress{"flob.ls_pr", sample::kMenuRows};
    FlashList m_labels{"flob.ls_bu", sample::kAllButtons};
    FlashList m_buttonIcons{"flob.ls_fl", sample::kLcdButtons};
    FlashList m_textPositions{"flob.ls_po", sample::kLcdButtons};
    FlashList m_channels{"flob.ls_no", sample::kLcdButtons};
    // InputNames fills this list and m_inputButtons with different stems, so a given row means the
    // same input in both. The list screens read this one back, the assignment screens the other.
    FlashList m_inputs{"flob.ls_li", sample::kInputRows};
    FlashList m_inputButtons{"flob.ls_in", sample::kInputRows};
};

// Tuning up.
class CModule3 {
public:
    explicit CModule3(ScreenHost& host) : m_host(host) {}

    void DispatchScreenCommand(const CString& command, const CString& argument);

private:
    // tune_up.cpp
    void OnScreen0560(const Screen& screen);
    void OnScreen0570(const Screen& screen);
    void OnScreen0580(const Screen& screen);
    void OnScreen0590(const Screen& screen);
    void OnScreen0600(const Screen& screen);
    void OnScreen0610(const Screen& screen);
    void OnScreen0620(const Screen& screen);
    void OnScreen0630(const Screen& screen);
    void OnScreen0640(const Screen& screen);
    void OnScreen0650(const Screen& screen);

    void OnButtonEditorScreen(const Screen& screen, const char* subject);

    ScreenHost& m_host;
    FlashList m_activities{"flob.ls_de", sample::kMenuRows};
    // Sized for the LCD buttons alone, where CModule1 and CModule2 use kAllButtons under the same
    // quoted name.
    FlashList m_labels{"flob.ls_bu", sample::kLcdButtons};
    FlashList m_buttonIcons{"flob.ls_fl", sample::kLcdButtons};
    FlashList m_marks{"flob.ls_ba", sample::kLcdButtons};
};

// The three modules, each taking the commands of its own screens.
class ScreenModules {
public:
    // All three modules keep a reference to the same host, so it must outlive this object.
    explicit ScreenModules(ScreenHost& host) : m_first(host), m_second(host), m_third(host) {}

    void Route(const CString& command, const CString& argument);

private:
    // Takes screens 0000 to 0280; m_second takes 0290 to 0550, and m_third takes the numbers from
    // 0560 up.
    CModule1 m_first;
    CModule2 m_second;
    CModule3 m_third;
};
