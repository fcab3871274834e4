#pragma once
// The interfaces through which the form interfacers reach the timetable
// windows and their grids without knowing their classes. A grid answers the
// course operations; the windows answer what their interfacer asks of them.
#include <cstdint>
#include <vector>

#include "core/rtl/Interface.h"

class QObject;

namespace kvo {

using TListeNumerosCours = std::vector<uint32_t>;

// What every timetable grid does with courses.
KVO_INTERFACE(IGrilleCoursKVO, IInterface, "{3E6A1F52-8B4C-4D2E-9A71-5C0B8E7D2F14}")
  // Shows or hides the blocks of a course.
  virtual void AfficherOuEffacerBlocsAuCours(uint32_t ACours, bool AAfficher) = 0;
  // Adds the course to every day row of a resource that takes part in it.
  virtual void AjouterCoursSiPose(uint32_t ACours) = 0;
  virtual void EnleverCoursSiPose(uint32_t ACours) = 0;
  virtual void ReactualiserCours(const TListeNumerosCours& ACours) = 0;
  virtual void ReactualiserCoursNonPlaces() = 0;
  virtual void EffacerGabaritsEdition() = 0;
  // Redraws the whole grid.
  virtual void Reactualiser() = 0;
};

KVO_INTERFACE(IGrilleZoomAvecLabel, IGrilleCoursKVO, "{F7E9D5E3-1B79-4D56-BA13-1D661E6FE139}")
};
KVO_INTERFACE(IGrillePlanning, IGrilleCoursKVO, "{18963434-B999-40E1-9725-8B01EED7A32B}")
};
KVO_INTERFACE(IGrilleConseilsKVO, IGrilleCoursKVO, "{DC18080F-187F-4181-ABD6-0E1A29E5E955}")
};
KVO_INTERFACE(IGrilleRencontre, IGrilleCoursKVO, "{1B13C6DB-786A-43CB-8C43-4A270124B936}")
  virtual void ReactualiserRencontres(const TListeNumerosCours& ARencontres) = 0;
  virtual void AjouterOuSupprimerRencontre(uint32_t ARencontre, bool AAjoute) = 0;
};

// The windows of up to four zoom grids.
KVO_INTERFACE(IFicheGrillesZoom, IInterface, "{9D4B7C21-6E3F-4A58-B0C2-7F1E8A3D5B96}")
  // 0 to 3: one grid more than the choice is visible.
  virtual int32_t GetChoixDuZoom() = 0;
  // 1 to 4.
  virtual int32_t GetNumGrilleSelectionnee() = 0;
  // Selects the grid that sent an event.
  virtual void SelectionnerGrilleCourante(QObject* ASender) = 0;
};
KVO_INTERFACE(IFicheAffGrilleZoom, IFicheGrillesZoom, "{C7622C15-DC5E-4BB1-A317-19D1A6DA9897}")
};
KVO_INTERFACE(IFicheAffGrilleKvoSemaine, IFicheGrillesZoom, "{60240A25-A056-4007-A7DB-7429AFE8D53C}")
};

KVO_INTERFACE(IFicheAffPlanning, IInterface, "{0A946881-7596-456D-8E03-0E75CCC48BC4}")
};
KVO_INTERFACE(IFicheAffPlanningConseil, IInterface, "{0A2B12C7-C0B5-4909-9215-B723AB40401F}")
};
KVO_INTERFACE(IFicheAffPlanningHebdomadaire, IInterface, "{78476330-1A69-4376-8F27-8A3D9AF91609}")
};
KVO_INTERFACE(IFicheAffPlanningParJour, IInterface, "{7241B4DD-57F6-4D73-AD32-5D7A306E8870}")
  // The evaluation of a course on the grid.
  virtual void EvaluerCours(uint32_t ACours) = 0;
};
KVO_INTERFACE(IFicheTrouverSolution, IInterface, "{5A0E2C93-47B1-4F6D-8E25-D91C3B7A6F08}")
};
KVO_INTERFACE(IFicheAffAbsences, IInterface, "{3C026C05-5ED5-4A94-9113-15A619BDC87C}")
};
KVO_INTERFACE(IEditionsCours, IInterface, "{D624BC12-6C7B-46C3-B7C1-6389C4F1616C}")
};
KVO_INTERFACE(IFicheCours, IInterface, "{829E7C9A-19D6-40E2-A198-74523CA8C472}")
};
KVO_INTERFACE(IFicheCoursActualisee, IInterface, "{7B8AA183-9C86-4723-9FCE-C088AD0CE7BA}")
};
KVO_INTERFACE(ISaisieAbsence, IInterface, "{DB2D4252-0004-4846-843A-E444D3E99F74}")
};
KVO_INTERFACE(IFicheRencontreNonPlace, IInterface, "{871D728E-7635-4810-AF64-89D694DC77A6}")
};
KVO_INTERFACE(IFicheCoursNonPlaces, IInterface, "{52F6F506-B471-4B2F-8FF1-A8244E677A89}")
};

}  // namespace kvo
