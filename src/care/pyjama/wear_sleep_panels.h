#pragma once

#include "care/pyjama/wear_sleep_groups.h"
#include "engine/ui/toggle.h"

namespace nursery {

/// The panel of pyjamas to choose from. Its start dresses the baby in the first.
class UIWearSleepSample : public Component {
public:
    Ref<ZLUIView> view;
    Ref<WearSleepGroupSample> groupSample;

    void Show(bool isOn);
    void Hide();

    void onStart() override;
};

/// The panel in which a pyjama is painted.
class UIWearSleepDraw : public Component {
public:
    /// The names of the three tabs' lists; that of the patterns ends in the baby's age.
    std::string dataPaint, dataPattern, dataSticker;
    Ref<Toggle> togglePaint, togglePattern, toggleSticker;
    Ref<WearSleepGroupItem> groupItem;
    Ref<WearSleepGroupItemCollection> groupItemCollection;
    /// Save and wear; start afresh; leave.
    Ref<ZLUIButton> btnTick, btnDelete, btnClose;
    /// The scene's toggle that opens this panel.
    Ref<Toggle> toggleDraw;
    Ref<ZLUIView> view;

    /// From the second time on, with a blank template.
    void Show();
    void Hide();

    void onStart() override;

private:
    void openTab(TypeWearSleep mode, const std::string& list);
    void tick();
    void close();

    bool isInit = false;
};

/// The buttons that grow, shrink and remove the chosen sticker.
class UIToolSticker : public Component {
public:
    Ref<ZLUIButton> btnClose, btnUp, btnDown, btnDelete;
    Ref<ZLUIView> view;

    void Show();
    void Hide();

    void onStart() override;

private:
    bool isShow = false;
};

} // namespace nursery
