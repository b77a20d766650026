// Where a figure's labels stand when their places are worked out while the
// figure is drawn (a figure the learner moves, a drill drawn at random): the
// one placer every unit uses, laid out as a map's labelling engine is
// (framework/labels/README.md says which file holds what).
//
// A unit says what each label names and where the figure would print it;
// the placer finds where it goes:
// - a label's ink is measured from the font as the page paints it (ink.h);
// - what it keeps clear of is gathered on a ground (ground.h), and how it
//   keeps clear there is the room rule (room.h), the room between two texts
//   answered in one place (text_room.h), with every distance and cap named
//   once (rules.h);
// - what it names says which places it may take (names.h);
// - of those, the nearest to the figure's own place that keeps every room
//   wins; where none does, the one that stands best (standing.h), belonging
//   winning over room;
// - labels that crowd one another are placed again together, and a figure
//   that may lay a part of itself several ways takes the way whose labels
//   stand best (placing.h).
#pragma once

#include "labels/ground.h"
#include "labels/ink.h"
#include "labels/names.h"
#include "labels/placing.h"
#include "labels/room.h"
#include "labels/rules.h"
#include "labels/standing.h"
#include "labels/text_room.h"
