// CMemoryUsage: a probe of the memory one loading step takes, called around the step. It
// takes no measurement in this system: Begin and End do nothing and every reading is 0, so
// the loading steps and their log lines stay as they are without a platform probe.
#pragma once

class CMemoryUsage
{
public:
    void Begin();
    void End();
    // Bytes divided by 1024; always 0.
    double GetUsedKilobytes() const;
};
