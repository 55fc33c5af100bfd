// CQevOutlinerHost: the in-game controller as the outliner sees it (outlinerhost.h). A handle
// only: the controller outlives the outliner.
#pragma once

#include "outliner/outlinerhost.h"

class CQevIdler;

class CQevOutlinerHost : public COutlinerHost
{
public:
    explicit CQevOutlinerHost(CQevIdler& idler) : _Idler(idler) {}

    CGuiManager* GetGuiManager() override;
    CScene* GetRootWindow() override;
    std::int32_t GetScreenHeight() const override;
    CQevSettings& GetSettings() override;
    void CenterOnProvinceId(std::int32_t iProvinceId) override;
    void CenterOnProvince(CProvince* pProvince) override;
    void ClearSelection() override;
    void Select(CSelectable* pObject) override;
    void Deselect(CSelectable* pObject) override;
    void CloseOpenWindows() override;
    void ShowProvincePanel() override;

private:
    CQevIdler& _Idler;
};
