/*
 * Keeps the settings cards in one X-macro list, WD_SV_CARD_IDS, which is expanded twice. Here it
 * produces the enumerators, and in the .cpp file it produces the table of names and numbers, so
 * adding a card to the list updates both. A card's host number comes only from that table, never
 * from the enumerator itself. The enumerators carry no explicit values, so each one's underlying
 * value is its position in the list. For example, eNone is 0 but has number -1, and
 * eDatenbankpflege is 1 but has number 0. The numbers need not be consecutive: 5
 * (eEinstellungenDrucken) is followed by 7 (eOnlineUpdate), whose position is also 7. From there
 * on, position and number agree. Code must therefore go through SvCardIdConverter::getInt to
 * obtain a host number, and never cast the enum. Reordering the list changes every underlying
 * value but none of the host numbers.
 */
#pragma once
// The host suite's settings cards and the numbers under which the host knows them.

#include <string>
#include <string_view>

namespace wd_desktop {

// Every card with its number, in the order of the host's map. X(name, number).
// clang-format off
#define WD_SV_CARD_IDS(X) \
  X(eNone, -1) X(eDatenbankpflege, 0) X(eDatenwiederherstellen, 1) X(eDatensicherungeinstellungen, 2) \
  X(eDatenumzug, 3) X(eFirmaAnlegenLoschen, 4) X(eEinstellungenDrucken, 5) X(eOnlineUpdate, 7) \
  X(eLiveTicker, 8) X(ePasswordAndern, 9) X(eRechtschreibHilfe, 10) X(eWorterBuch, 11) \
  X(eEinstellungFaxTelefon, 12) X(eEinstellungFax, 13) X(eEinstellungTel, 14) X(eKommunikation, 15) \
  X(eKommunikationInternet, 16) X(eKommunikationLokale, 17) X(eKommunikationEmail, 18) \
  X(eKommunikationEmailServer, 19) X(eKommunikationFax, 20) X(eKommunikationSms, 21) \
  X(eKommunikationMobilsynchronization, 22) X(eKommunikationArchive, 23) X(eKommunikationZuordnung, 24) \
  X(eKommunikationDuplicate, 25) X(eWebServices, 26) X(eOnlineSysteme, 27) X(eSchnittstellen, 28) \
  X(eSchnittstellenAllgemeine, 29) X(eMobilbetrieb, 30) X(eWebZeiterfassung, 31) \
  X(eMitarbeiterkartei, 32) X(eMitarbeiterkarteiInfofelder, 33) \
  X(eMitarbeiterkarteiGereteInfofelder, 34) X(eMitarbeiterkarteiTerminarten, 35) \
  X(eMitarbeiterkarteiRegelarbeitszeit, 36) X(eMitarbeiterkarteiFeiertage, 37) \
  X(eMitarbeiterkarteiAutonum, 38) X(eMitarbeiterkarteiGereteJournal, 39) X(ePlzBearbeiten, 40) \
  X(eFirmendaten, 41) X(eStdFelderAusdrucke, 42) X(eFirmanadresse, 43) X(eKalkulationswerte, 44) \
  X(eLohnsantze, 45) X(eWahrungstabelle, 46) X(eMehrwertsteuertabelle, 47) X(eMetalltabelle, 48) \
  X(eBriefkopfPapierart, 49) X(eFaxSmsAbsenderkennung, 50) X(eSepaLastschriftID, 51) \
  X(eEInvoicePortal, 52) X(ePreisrechner, 53) X(eReorganisieren, 54) X(eReorgSa5, 55) \
  X(eOrdnerOposOrdneranpassung, 56) X(eOrdnerOposBelegnummerEinstellungen, 57) \
  X(eOrdnerOposBelegnummerVergeben, 58) X(eArtikelkartei, 59) X(eArtikelkarteiAllegemein, 60) \
  X(eArtikelkarteiInfoArtikel, 61) X(eArtikelkarteiInfoJumbo, 62) X(eArtikelkarteiInfoText, 63) \
  X(eArtikelkarteiPreisstaffeln, 64) X(eArtikelkarteiEinheitentabelle, 65) \
  X(eArtikelkarteiLagerverwaltung, 66) X(eArtikelkarteiLagerFestlegen, 67) \
  X(eArtikelkarteiLagerKontoFkPL, 68) X(eArtikelkarteiKlassenverwendung, 69) \
  X(eArtikelkarteiAutonumArt, 70) X(eArtikelkarteiAutonumRef, 71) X(eArtikelkarteiAutonumLager, 72) \
  X(eAufmass, 73) X(eAufmassMain, 74) X(eOrdnerOpos, 75) X(eOrdnerOposInfofelder, 76) \
  X(eOrdnerOposMahnwesen, 77) X(eOrdnerOposAllgemeine, 78) X(eOrdnerOposKontenkartei, 79) \
  X(eOrdnerOposKundendienst, 80) X(eOposExport, 81) X(eOposExportKonten, 82) X(eOposExportUbergabe, 83) \
  X(eOposExportBuchungstext, 84) X(eOposExportMandatenangaben, 85) X(eOposExportSteurer, 86) \
  X(eOposExportBelegfelder, 87) X(eAdressenkartei, 88) X(eAdressenkarteiAllegemein, 89) \
  X(eAdressenkarteiInfoKunde, 90) X(eAdressenkarteiInfoLieferant, 91) X(eAdressenkarteiInfoSonstige, 92) \
  X(eAdressenkarteiInfoMitarbeiter, 93) X(eAdressenkarteiZahlungs, 94) \
  X(eAdressenkarteiMarkmalsliste, 95) X(eAdressenkarteiKontaktjournal, 96) \
  X(eAdressenkarteiAkquisejournal, 97) X(eAdressenkarteiZusatzadressen, 98) \
  X(eAdressenkarteiAutonumAdress, 99) X(eAdressenkarteiAutonumKunden, 100) \
  X(eAdressenkarteiAutonumPkKunden, 101) X(eAdressenkarteiAutonumPkLiefer, 102) \
  X(ePositionsBerbeiteung, 103) X(ePositionsBerbeiteungMain, 104) X(eSummenTexte, 105) \
  X(eSonstigeTexte, 106) X(eZahlungMitSkonto, 107) X(eZahlungOhneSkonto, 108) \
  X(eBankeinzugMitSkonto, 109) X(eBankeinzugOhneSkonto, 110) X(eAbschlagText, 111) X(eAbzugsText, 112) \
  X(eInfoBlock, 113) X(ePositionsWorkReport, 114) X(ePLSignatureOnInvoice, 115) \
  X(ePositionsnumerierung, 116) X(ePositionsEditColumn, 117) X(eProjekteNachkalkulation, 118) \
  X(eProjekteAllegemein, 119) X(eProjekteTextmuster, 120) X(eProjekteInfofelder, 121) \
  X(eProjekteAutonum, 122) X(eProjekteStundenartenProduktgruppen, 123) \
  X(eMobilbetriebZeiterfassung, 124) X(eMobilbetriebImporteinstellungen, 125) X(eTatigkeitMain, 126) \
  X(eTatigkeitAllgemeines, 127) X(eTatigkeitBuchungseinstellungen, 128) X(eTatigkeitAuftrag, 129) \
  X(eTatigkeitRahmenvertrag, 130) X(eTatigkeitAngebot, 131) X(eTatigkeitStatus, 132) \
  X(eTatigkeitFunktionen, 133) X(eTatigkeitDetektiv, 134) X(eService, 135) X(eServiceAllgemein, 136) \
  X(eServiceAnkundigungsText, 137) X(eServiceUeberschriften, 138) X(eServiceLangOderKurztext, 139) \
  X(eServiceSonstiege, 140) X(eServiceRechnung, 141) X(eServiceInfofelder, 142) \
  X(eServiceInfofelderNewService, 143) X(eServiceAutonumbering, 144) \
  X(eServiceAutonumberingNewService, 145) X(eServiceTerminplanung, 146) X(eServiceObjektInfofelder, 147) \
  X(eServiceMesswerte, 148) X(eServiceTerminname, 149) X(eServiceZeitspannen, 150) X(eGegenstand, 151) \
  X(eGegenstandMesswerte, 152) X(eGegenstandInfofelder, 153) X(eGegenstandAutonumbering, 154) \
  X(eKasse, 155) X(eKasseAllgemeines, 156) X(eKasseVerwenden, 157) X(eKasseLagereinstellung, 158) \
  X(eKasseDrucken, 159) X(eKasseFIBU, 160) X(eKasseTatigkeit, 161) X(eKasseTechnischeGerate, 162) \
  X(eKasseTechnischeSicherheitseinrichtung, 163) X(eKasseNumberingPl, 164) X(eAnwenderKartei, 165) \
  X(eAnwenderKarteiJournal, 166) X(eAnwenderKarteiTextForUpdate, 167) X(eAnwenderKarteiTmpModule, 168) \
  X(eAnwenderKarteiGesperrteModule, 169) X(eAnwenderKarteiCloudComputingTable, 170) \
  X(eAnwenderKarteiCloudSettings, 171) X(eVerzeichniseinstellung, 172) \
  X(eVerzeichniseinstellungAdresen, 173) X(eVerzeichniseinstellungArtikelLager, 174) \
  X(eVerzeichniseinstellungKontenplan, 175) X(eVerzeichniseinstellungTexte, 176) \
  X(eDokumentenablage, 177) X(eDokumentenablageAllgemeines, 178) X(eDokumentenablageRemoveFiles, 179) \
  X(eFirmaOnlineSysteme, 180) X(eDokumentenablageVolltextsuche, 181) X(eDokumentenablageStamp, 182) \
  X(eEmailTextvorlagen, 183) X(eEmailTextblock, 184) X(eKommunikationGlobalPrivateEmail, 185)
// clang-format on

enum class SvCardId {
// Each list entry becomes one enumerator in list order. The number argument is dropped here.
#define WD_SV_CARD_ID_ENUMERATOR(name, number) name,
  // The expansion ends in a trailing comma, which an enumerator list allows.
  WD_SV_CARD_IDS(WD_SV_CARD_ID_ENUMERATOR)
#undef WD_SV_CARD_ID_ENUMERATOR
};

// The value's name, as "eFirmendaten".
std::string_view name(SvCardId card);
// "SvCardId." followed by the value's name.
std::string toString(SvCardId card);

// Holds only static members; getInt reads the table kept in the .cpp file.
class SvCardIdConverter {
 public:
  // Deleted so that the class is used only through its static function.
  SvCardIdConverter() = delete;
  // The card's number; -2 for a value that is not in the map (no value of the enumeration).
  static int getInt(SvCardId card);
};

}  // namespace wd_desktop
