/*
 * Turns each compared wind into one line of comma-separated text for the line sink. The
 * constructor writes the header, so the sink must be ready by then, and it must outlive the
 * writer, which keeps a reference to it. OnComparedWind() builds the row in m_row, cleared and
 * reused each time, and appends the 20 fields in the order of the header; a column added to one
 * must be added to the other at the same place.
 */
#include "CsvWriter.h"

#include "FieldFormat.h"
#include "LogTime.h"

#include <cmath>
#include <cstdio>

CCsvWriter::CCsvWriter(CLineSink& out)
    : m_out(out)
{
    m_out.Line("time,awa,aws,stw,heading,heading_ref,twa,tws,twd,instrument_twa,instrument_tws,"
               "variation,heel,leeway,gws,gwd,set,drift,vmg,gps_fallback",
        "\n");
}

void CCsvWriter::OnComparedWind(const SComparedWind& row)
{
    const SComputedWind& computed = row.computed;
    const STrueWind& wind = computed.wind;
    const SApparentInput& input = wind.input;
    m_row.clear();
    if (computed.logSeconds)
        m_row += FormatLogTime(*computed.logSeconds, computed.logDated);
    // The comma is written even without a time, so that the field is left empty and later columns
    // keep their place.
    m_row += ',';
    AppendFixed(m_row, input.SignedAngle(), 1);
    m_row += ',';
    AppendFixed(m_row, input.knots, 2);
    m_row += ',';
    AppendFixed(m_row, input.waterKnots, 2);
    m_row += ',';
    // The true heading when known, and the direction in the same reference.
    const bool byTrue = input.headingTrue.has_value();
    AppendDegrees(m_row, byTrue ? input.headingTrue : input.headingMagnetic, 1);
    m_row += ',';
    // Without a heading the reference stays empty too, rather than claiming M.
    if (byTrue || input.headingMagnetic)
        m_row += byTrue ? 'T' : 'M';
    m_row += ',';
    AppendFixed(m_row, wind.SignedAngle(), 1);
    m_row += ',';
    AppendFixed(m_row, wind.knots, 2);
    m_row += ',';
    AppendDegrees(m_row, byTrue ? wind.directionTrue : wind.directionMagnetic, 1);
    m_row += ',';
    if (row.instruments) {
        AppendFixed(m_row, SignedFromClockwise(row.instruments->angle), 1);
        m_row += ',';
        AppendFixed(m_row, row.instruments->knots, 2);
    } else {
        // This comma and the one after the branch leave both instrument fields empty.
        m_row += ',';
    }
    m_row += ',';
    AppendFixed(m_row, computed.variation, 1);
    m_row += ',';
    AppendFixed(m_row, computed.heel, 1);
    m_row += ',';
    AppendFixed(m_row, computed.leeway, 1);
    m_row += ',';
    if (const std::optional<SFlow>& ground = computed.groundWind) {
        AppendFixed(m_row, ground->knots, 2);
        m_row += ',';
        AppendDegrees(m_row, ground->directionTrue, 1);
    } else {
        m_row += ',';
    }
    m_row += ',';
    // Direction before speed here, the reverse of the ground wind above, as the header has
    // set,drift but gws,gwd.
    if (const std::optional<SFlow>& current = computed.current) {
        AppendDegrees(m_row, current->directionTrue, 1);
        m_row += ',';
        AppendFixed(m_row, current->knots, 2);
    } else {
        m_row += ',';
    }
    m_row += ',';
    AppendFixed(m_row, computed.vmg, 2);
    m_row += ',';
    const SGroundStandIns& fromGround = computed.fromGround;
    if (fromGround.speed || fromGround.heading)
        m_row += fromGround.speed && fromGround.heading ? "stw heading"
            : fromGround.speed                          ? "stw"
                                                        : "heading";
    m_out.Line(m_row, "\n");
}
