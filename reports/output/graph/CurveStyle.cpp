#include "reports/output/graph/CurveStyle.h"

#include "reports/model/graph/GraphCurveData.h"
#include "reports/output/styles/DefaultCurveStyle.h"

// The record stores the smoothing as its point flag, the legend flag as its continuation
// byte, the fill pattern as its third word, the two use-default checks as options A and B
// and the line width as its option word.
bool CurveIsSmooth(const CRSGraphCurveData& curve) { return curve.GetPointFlag() != 0; }
bool CurveWantsLegend(const CRSGraphCurveData& curve) { return curve.GetContinuation() != 0; }
bool CurveUsesDefaultFill(const CRSGraphCurveData& curve) { return curve.GetFlagA() != 0; }
bool CurveUsesDefaultWidth(const CRSGraphCurveData& curve) { return curve.GetFlagB() != 0; }

int EffectiveScreenWidth(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults)
{
    return CurveUsesDefaultWidth(curve) ? defaults.lineWidth : curve.GetOptionWord();
}

SCurveStyle CurveStyleOf(const CRSGraphCurveData& curve, const SDefaultCurveStyle& defaults, bool printer)
{
    SCurveStyle style;
    style.drawMode = curve.GetDrawMode();
    style.symbol = curve.GetSymbol();
    style.smooth = CurveIsSmooth(curve);
    style.inLegend = CurveWantsLegend(curve);
    style.color = curve.GetColor();
    style.secondColor = curve.GetSecondColor();
    style.fillPattern = CurveUsesDefaultFill(curve) ? defaults.fillPattern : curve.GetThirdColor();
    style.lineStyle = curve.GetLineStyle();
    style.width = EffectiveScreenWidth(curve, defaults);
    if (printer)
        style.width *= SCurveStyle::kPrinterWidthFactor;
    return style;
}
